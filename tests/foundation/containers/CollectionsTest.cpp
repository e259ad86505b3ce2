#include "foundation/containers/Collection.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/containers/PointersValueVector.h"
#include "foundation/containers/ValueVector.h"
#include "foundation/containers/VectorAdapter.h"
#include "foundation/containers/VectorMux.h"
#include "foundation/text/CharString.h"
#include "foundation/values/Dirty.h"
#include "foundation/values/RefCountItem.h"

#include <gtest/gtest.h>

namespace Nuvrel::Containers
{
namespace
{
using CoreUtilities::TCollection;
using CoreUtilities::TDynamicCollection;

class ILetter
{
public:
    virtual ~ILetter() = default;
    virtual char Get() const = 0;
};

struct CLetter : virtual ILetter
{
    CLetter(char initial = '?') : letter(initial) {}
    explicit CLetter(const ILetter& other) : letter(other.Get()) {}
    char Get() const override { return letter; }

    char letter;
};

using Letters = TDynamicCollection<CLetter, ILetter>;

Letters MakeLetters(std::string_view text)
{
    Letters letters;
    for (const char letter : text)
        letters.Append(letter);
    return letters;
}

std::string Spell(const IConstVector<ILetter>& letters)
{
    std::string text;
    for (int index = 0; index < letters.GetCount(); ++index)
        text += letters.GetItem(index)->Get();
    return text;
}

TEST(Collection, CopiesPrototypesAndReplacesItems)
{
    const CLetter prototypes[] = {'a', 'b'};
    TCollection<CLetter, ILetter> letters(2, prototypes);
    letters.SetItem(0, CLetter('x'));
    letters.SetItem(1, *letters.GetItem(1));

    EXPECT_EQ(Spell(letters), "xb");
    EXPECT_EQ(Spell(TCollection<CLetter, ILetter>(3)), "???");
}

TEST(DynamicCollection, AssignCopiesAnyListOfTheInterface)
{
    Letters source = MakeLetters("ab");
    Letters letters = MakeLetters("vwxyz");
    letters.Assign(source);
    source[0] = 'c';
    letters.SetCount(3);
    EXPECT_EQ(Spell(letters), "ab?");

    letters.Assign(Letters());
    EXPECT_EQ(Spell(letters), "");
}

TEST(ValueVector, HolderDecidesWhetherTextsAreCopied)
{
    char text[] = "old";
    ValueVector<const char*, Core::CCharString> copies(1);
    ValueVector<const char*> pointers(1);
    copies.SetValue(0, text);
    pointers.SetValue(0, text);
    text[0] = 'O';
    copies.SetCount(2);

    EXPECT_STREQ(copies.GetValue(0), "old");
    EXPECT_STREQ(copies.GetValue(1), "");
    EXPECT_EQ(pointers.GetValue(0), text);
}

TEST(ValueVector, KeepsOneReferenceOnEachItem)
{
    using Item = Core::IRefCountItem<const char*>;
    const auto watched = Core::MakeRefCountItem<const char*>("watched");
    ValueVector<Item&, Core::RefCountItemPtr<const char*>> items(1);
    items.SetValue(0, *watched);
    items.SetCount(2);
    EXPECT_EQ(watched->GetRefCount(), 2);

    items.SetValue(0, *Core::MakeRefCountItem<const char*>("held only here"));
    items.SetValue(0, items.GetValue(0));
    EXPECT_EQ(watched->GetRefCount(), 1);
    EXPECT_STREQ(items.GetValue(0).GetValue(), "held only here");
}

TEST(PointersValueVector, ShowsTheObjectsThemselves)
{
    const CLetter letter('a');
    TPointersValueVector<const ILetter> letters(1);
    letters[0] = &letter;
    letters.SetCount(3);

    EXPECT_EQ(&letters.GetValue(0), &letter);
}

TEST(VectorMux, ReadsBothSourcesLiveAndSwapsThem)
{
    Letters first = MakeLetters("abc");
    const Letters second = MakeLetters("de");
    TConstVectorMux<ILetter> both(first, second);
    EXPECT_EQ(Spell(both), "abcde");

    both.Swap();
    EXPECT_EQ(Spell(both), "deabc");

    both.Swap();
    first.SetCount(0);
    EXPECT_EQ(Spell(both), "de");
}

TEST(VectorMux, WritesReachTheSourceThatHoldsTheItem)
{
    TDynamicCollection<Core::CDirty, Core::IDirty> first(2);
    TCollection<Core::CDirty, Core::IDirty> second(2);
    TVectorMux<Core::IDirty> flags(first, second);
    flags.GetItem(3)->SetDirty();
    flags.Swap();
    flags.GetItem(2)->SetDirty();

    EXPECT_TRUE(first[0].IsDirty() && second[1].IsDirty());
    EXPECT_FALSE(first[1].IsDirty() || second[0].IsDirty());
}

TEST(VectorAdapter, ShowsASliceThroughABaseInterface)
{
    TDynamicCollection<CLetter, CLetter> source;
    for (const char letter : {'a', 'b', 'c', 'd'})
        source.Append(letter);

    TVectorAdapter<ILetter, IVector<CLetter>> window;
    EXPECT_EQ(Spell(window), "");
    window.SetWindow(source);
    EXPECT_EQ(Spell(window), "abcd");
    window.SetWindow(source, 1, 2);
    EXPECT_EQ(Spell(window), "bc");
    EXPECT_EQ(window.GetItem(1), &source[2]);
}

TEST(VectorAdapter, OpenEndedValueWindowReportsTheWholeCountOfItsSource)
{
    ValueVector<double> first(2);
    ValueVector<double> second(3);
    first.SetValue(1, 0.25);
    second.SetValue(0, 0.5);
    TConstValueVectorMux<double> both;
    both.SetSources(first, second);

    const TConstValueVectorAdapter<double> window(both, 1, sourceCount);

    EXPECT_EQ(window.GetCount(), 5);
    EXPECT_EQ(window.GetValue(0), 0.25);
    EXPECT_EQ(window.GetValue(1), 0.5);
}
} // namespace
} // namespace Nuvrel::Containers
