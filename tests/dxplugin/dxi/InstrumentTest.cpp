/*
 * Checks the names that an instrument gives to a host, and the string map that can hold such
 * names. The instrument hands out name lists, which the helpers below read through their
 * interfaces alone: the title, the range of indexes, and the named entries found by moving a
 * position along. The later tests work on a string map directly, where names can be added,
 * replaced and removed between two steps of a walk. Throughout, S_FALSE stands apart from errors:
 * it reports that there is nothing to give, while bad arguments get E_INVALIDARG or E_POINTER.
 */
#include "dxplugin/dxi/Instrument.h"
#include "support/dxplugin/ComTest.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

using Entries = std::vector<std::pair<int, std::string>>;

/// Every named entry, by walking the list.
Entries Walk(IMfxNameList* list)
{
    // Walking needs the second interface, which the lists answer for when they are asked.
    const auto walkable = TComPtr<IMfxNameList2>::Query(list);
    Entries entries;
    NameListPosition position = 0;
    EXPECT_EQ(walkable->GetFirstPosition(&position), S_OK);
    int index = -1;
    char name[64];
    // Ends at the first result that is not S_OK. An empty list gives a first position of 0, from
    // which the first step already returns S_FALSE.
    while (walkable->GetNextName(&position, &index, name, sizeof name) == S_OK)
        entries.emplace_back(index, name);
    return entries;
}

std::string Title(IMfxNameList* list)
{
    char title[64];
    EXPECT_EQ(list->GetTitle(title, sizeof title), S_OK);
    return title;
}

int Range(IMfxNameList* list)
{
    int range = 0;
    EXPECT_EQ(list->GetIndexRange(&range), S_OK);
    return range;
}

class Instrument : public ComTest
{
protected:
    // The name given here is the first word of the title of each list.
    TComPtr<CInstrument> instrument{new CInstrument("Default")};
};

TEST_F(Instrument, NamesItsPatchesAndControllersAndNothingElse)
{
    TComPtr<IMfxNameList> patches;
    ASSERT_EQ(instrument->GetPatchNames(0, patches.Put()), S_OK);
    EXPECT_EQ(Title(patches.Get()), "Default Patches");
    // The range counts the indexes that may be asked for, not the names: 128 patches, of which
    // three are named.
    EXPECT_EQ(Range(patches.Get()), 128);
    EXPECT_THAT(Walk(patches.Get()), ElementsAre(Pair(0, "Sine"), Pair(1, "Square"), Pair(2, "Saw-Tooth")));

    TComPtr<IMfxNameList> controllers;
    ASSERT_EQ(instrument->GetControllerNames(controllers.Put()), S_OK);
    EXPECT_EQ(Title(controllers.Get()), "Default Controllers");
    EXPECT_THAT(Walk(controllers.Get()), ElementsAre(Pair(7, "Volume"), Pair(10, "Pan")));

    TComPtr<IMfxNameList> notes;
    // S_FALSE says that no note has a name, yet a list is still handed out, and its title can be
    // read.
    EXPECT_EQ(instrument->GetNoteNames(-1, -1, notes.Put()), S_FALSE);
    EXPECT_EQ(Title(notes.Get()), "Default Notes");
    EXPECT_THAT(Walk(notes.Get()), ElementsAre());

    TComPtr<IMfxNameList> rpns;
    TComPtr<IMfxNameList> nrpns;
    ASSERT_EQ(instrument->GetRPNNames(rpns.Put()), S_OK);
    ASSERT_EQ(instrument->GetNRPNNames(nrpns.Put()), S_OK);
    EXPECT_EQ(Title(rpns.Get()) + ", " + Title(nrpns.Get()), "Default RPNs, Default NRPNs");
    EXPECT_EQ(Range(rpns.Get()), 0x3FFF);
    EXPECT_THAT(Walk(nrpns.Get()), ElementsAre());

    TComPtr<IMfxNameList> again;
    instrument->GetPatchNames(0, again.Put());
    EXPECT_EQ(again.Get(), patches.Get()) << "A list is made once for each bank";
    instrument->GetPatchNames(1, again.Put());
    EXPECT_NE(again.Get(), patches.Get());

    // The array is allocated for the caller, who has to free it with CoTaskMemFree.
    int* banks = nullptr;
    int count = 0;
    ASSERT_EQ(instrument->GetBankNumbers(&banks, &count), S_OK);
    // Bank 1 was asked for its patches just above, but that does not make it one of the
    // instrument's banks.
    EXPECT_THAT(std::vector(banks, banks + count), ElementsAre(0));
    CoTaskMemFree(banks);
}

TEST_F(Instrument, RefusesBanksAndPatchesOutOfRangeAndMissingPointers)
{
    struct Case
    {
        int bank;
        int patch;
        HRESULT query;
    };
    // Both numbers may be -1. Otherwise banks go up to 0x3FFF and patches up to 127, so 0x4000 and
    // 128 are the first ones refused.
    for (const Case& test : {Case{-1, -1, S_FALSE}, Case{0x3FFF, 127, S_FALSE}, Case{0x4000, 0, E_INVALIDARG},
                             Case{-2, 0, E_INVALIDARG}, Case{0, 128, E_INVALIDARG}, Case{0, -2, E_INVALIDARG}})
    {
        EXPECT_EQ(instrument->BankPatchQuery(test.bank, test.patch), test.query) << test.bank << ", " << test.patch;
        // The two methods accept the same pairs but report them differently: the query with
        // S_FALSE, the check with S_OK.
        EXPECT_EQ(instrument->BankPatchCheck(test.bank, test.patch), test.query == S_FALSE ? S_OK : E_INVALIDARG);
    }

    TComPtr<IMfxNameList> list;
    EXPECT_EQ(instrument->GetPatchNames(0x4000, list.Put()), E_INVALIDARG);
    EXPECT_EQ(instrument->GetNoteNames(-2, 0, list.Put()), E_INVALIDARG);
    EXPECT_EQ(instrument->GetPatchNames(0, nullptr), E_POINTER);
    EXPECT_EQ(instrument->GetNoteNames(0, 0, nullptr), E_POINTER);
    EXPECT_EQ(instrument->GetControllerNames(nullptr), E_POINTER);
    int count = 0;
    EXPECT_EQ(instrument->GetBankNumbers(nullptr, &count), E_POINTER);
    // None of the refused calls has put a list into the pointer.
    EXPECT_FALSE(list);
}

TEST_F(Instrument, GivesItsNameOnlyWhereItFitsWhole)
{
    char name[8];
    std::memset(name, 'x', sizeof name);
    // "Default" has seven letters, and its terminator makes eight. A buffer of 7 is refused just
    // as a null one is, rather than given a shortened name.
    EXPECT_EQ(instrument->GetName(name, 7), E_POINTER);
    EXPECT_EQ(std::string(name, sizeof name), "xxxxxxxx") << "Nothing is written";
    EXPECT_EQ(instrument->GetName(nullptr, 8), E_POINTER);
    EXPECT_EQ(instrument->GetName(name, 8), S_OK);
    EXPECT_STREQ(name, "Default");
}

TEST_F(Instrument, AnswersOnlyItsOwnInterfaces)
{
    TComPtr<IUnknown> unknown;
    EXPECT_EQ(instrument->QueryInterface(IID_IUnknown, unknown.PutVoid()), S_OK);
    EXPECT_EQ(instrument->QueryInterface(__uuidof(IMfxNameList), unknown.PutVoid()), E_NOINTERFACE);
    // The refused query leaves a null pointer behind, not the instrument from the query before.
    EXPECT_FALSE(unknown);

    TComPtr<IMfxNameList> list;
    instrument->GetControllerNames(list.Put());
    for (const IID& iid : {IID_IUnknown, __uuidof(IMfxNameList), __uuidof(IMfxNameList2)})
    {
        EXPECT_EQ(list->QueryInterface(iid, unknown.PutVoid()), S_OK);
    }
    // A list is an object of its own and does not lead back to the instrument that gave it.
    EXPECT_EQ(list->QueryInterface(__uuidof(IMfxInstrument), unknown.PutVoid()), E_NOINTERFACE);
}

class NameList : public ComTest
{
protected:
    NameList()
    {
        list->AddName(3, "Three");
        list->AddName(9, "Nine");
    }

    // The range is 16, so indexes 0 to 15 are valid, whether or not they have a name.
    TComPtr<CStringMap> list{new CStringMap("A title", 16)};
    char text[8] = "unset";
};

TEST_F(NameList, GivesANameForEveryIndexInRangeAndCutsLongTexts)
{
    EXPECT_EQ(list->GetNameAt(9, text, sizeof text), S_OK);
    EXPECT_STREQ(text, "Nine");
    EXPECT_EQ(list->GetNameAt(4, text, sizeof text), S_OK);
    EXPECT_STREQ(text, "") << "No name is an empty one";
    EXPECT_EQ(list->GetNameAt(16, text, sizeof text), E_INVALIDARG);
    EXPECT_EQ(list->GetNameAt(-1, text, sizeof text), E_INVALIDARG);
    EXPECT_EQ(list->GetNameAt(3, nullptr, 8), E_POINTER);
    // With a size of 0 nothing can be written, so a null buffer is accepted. With any other size
    // it is refused.
    EXPECT_EQ(list->GetNameAt(3, nullptr, 0), S_OK);

    EXPECT_EQ(list->GetTitle(text, 4), S_OK);
    // The size includes the terminator: 4 leaves room for three characters.
    EXPECT_STREQ(text, "A t");
    EXPECT_EQ(list->GetTitle(nullptr, 4), E_POINTER);
    // An index holds one name, so adding to it again replaces the old one. "Replaced" has eight
    // letters, and the buffer of 8 keeps seven of them.
    list->AddName(3, "Replaced");
    EXPECT_EQ(list->FindName(3, text, sizeof text), S_OK);
    EXPECT_STREQ(text, "Replace");
    // GetNameAt gave an empty text for this same index. FindName is the one that tells a missing
    // name from an empty one.
    EXPECT_EQ(list->FindName(4, text, sizeof text), S_FALSE);
}

TEST_F(NameList, WalksItsNamesInTheOrderOfTheirIndexes)
{
    // Added last but with the lowest index, so that a walk in the order of adding would show.
    list->AddName(0, "Zero");
    int count = 0;
    EXPECT_EQ(list->GetCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    EXPECT_THAT(Walk(list.Get()), ElementsAre(Pair(0, "Zero"), Pair(3, "Three"), Pair(9, "Nine")));

    NameListPosition position = 0;
    list->GetFirstPosition(&position);
    // The step still uses up entry 0, so the position now stands before entry 3.
    EXPECT_EQ(list->GetNextName(&position, nullptr, nullptr, 0), S_OK) << "Neither index nor name asked for";
    // Removes the very entry that the walk would give next. The position must stay usable and lead
    // on to 9.
    list->RemoveName(3);
    int index = -1;
    EXPECT_EQ(list->GetNextName(&position, &index, text, sizeof text), S_OK);
    EXPECT_EQ(index, 9) << "A removed entry is skipped";
    EXPECT_EQ(list->GetNextName(&position, &index, text, sizeof text), S_FALSE);

    // Position 0 means that there is no entry to go to, and a step from it ends the walk without
    // an error.
    NameListPosition none = 0;
    EXPECT_EQ(list->GetNextName(&none, &index, text, sizeof text), S_FALSE);
    EXPECT_EQ(list->GetNextName(nullptr, &index, text, sizeof text), E_POINTER);
    list->Clear();
    list->GetFirstPosition(&position);
    EXPECT_EQ(position, 0u);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
