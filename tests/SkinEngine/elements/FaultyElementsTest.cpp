/*
 * Runs a table of faulty elements, one document per row, and compares the complete log of each
 * load. The faulty element stands between two good parameters: the first gives it an existing
 * object p to refer to or clash with, and the second shows that building goes on after the fault.
 * Each load has to fail with exactly two messages, the one from the table and then the fatal
 * error.
 */
#include "support/SkinEngine/ModelLoadingFixture.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;

using FaultyElements = Testing::CModelLoadingFixture;

TEST_F(FaultyElements, EachFailsTheLoadWithItsOwnMessageAndTheRestIsBuilt)
{
    // Expected wherever an element reuses the id of the first parameter in the document.
    const char* const taken = "'p' : this object identifier already exists, use another identifier.";
    // Messages are compared in full, so a change of wording in the engine needs the same change
    // here. Since just one message per row is allowed, some rows also fix which check wins. The
    // curve named p with the formula nope reports the taken name but not the unknown one, and the
    // CURVE_VALUE_PARAM with an x_param_id of nope reports the missing id before that name is
    // looked up. An ID list such as "p;nope" complains only about the entry that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"<PARAM/>", "Cannot create parameter, id field is empty."},
        {"<STRING id=''/>", "Cannot create string, id field is empty."},
        {"<CURVE/>", "Cannot create curve, id field is empty."},
        {"<FORMULA_PARAM/>", "Cannot create param, id field is empty."},
        {"<FORMULA_PARAM id='f'/>", "Cannot create param, invalid formula."},
        {"<FORMULA_CURVE id='f' formula='x+'/>", "Cannot create curve, invalid formula."},
        {"<FORMULA_SURFACE id='f' formula='('/>", "Cannot create surface, invalid formula."},
        {"<FORMULA_PARAM id='f' formula='nope'/>", "nope: Unknown identifier (object does not exist)."},
        {"<SURFACE_FROM_CURVE_OVER_TIME/>", "Cannot create curve, id field is empty."},
        {"<CURVE_FROM_PARAM_OVER_TIME id='h'/>", ": Unknown identifier (object does not exist)."},
        {"<CURVE_VALUE_PARAM/>", "Cannot create curve, id field is empty."},
        {"<CURVE_VALUE_PARAM id='v' x_param_id='nope'/>", "Cannot create curve, an id field is missing."},
        {"<SURFACE_VALUE_PARAM id='v'/>", "Cannot create surface, an id field is missing."},
        {"<PARAM_ANIMATOR id='a' param_id=''/>", "Cannot create parameter animator, id field is empty."},
        {"<PARAM id='p'/>", taken},
        {"<STRING id='p'/>", taken},
        {"<FORMULA_CURVE id='p' formula='nope'/>", taken},
        {"<PARAM_LINK to='p'/>", "PARAM_LINK: invalid link, missing from attribute."},
        {"<CURVE_MULTI_LINK/>", "CURVE_MULTI_LINK: invalid link, missing to attribute."},
        {"<PARAM_CONNECTION id1='p' id2=''/>", "PARAM_CONNECTION: invalid connection, missing id2 attribute."},
        {"<PARAM_MULTI_LINK from='p;nope' to='p'/>", "nope: Unknown identifier (object does not exist)."},
        {"<PARAM_TO_STRING_LINK from='p' to='p'/>", "p: Unknown string identifier (wrong object type)."},
        {"<FUNCTION_INVOKE_ACTION/>", "Cannot create action, id field is empty."},
        {"<FUNCTION_INVOKE_ACTION id='a'/>", "Cannot create action, 'function' field is empty."},
        {"<FUNCTION_INVOKE_ACTION id='a' function='Run'/>", "Run: unkown function"},
        {"<FUNCTION_INVOKE_ACTION id='a' function='OpenUrl'/>", "Cannot create action, 'arg_url' field is empty."},
        {"<ACTION id='a' type='Launch'/>", "Launch: unkown action type"},
        {"<COLLECTION><PARAM/></COLLECTION>", "Cannot create collection, id field is empty."},
        {"<FOREACH><PARAM/></FOREACH>", "Cannot create \"foreach\" collection, collection_id field is empty."},
        {"<FOREACH collection_id='p'/>", "p: Unknown read only collection identifier (wrong object type)."},
    };
    for (const auto& [element, message] : cases)
    {
        // Names the element in a failure report, since all rows share the same checks.
        SCOPED_TRACE(element);
        // Removes p and "after" of the previous row. Otherwise the good parameters would clash
        // with themselves, and the final check could pass on an old object.
        model.ClearObjects();
        EXPECT_FALSE(Load(std::string("<PARAM id='p'/>") + element + "<PARAM id='after'/>"));
        // The order matters too: the specific message comes first, whether it arises while reading
        // the element or only in the link phase, as for unknown identifiers.
        EXPECT_THAT(TakeErrors(), ElementsAre(message, "Fatal error: model parsing failed"));
        EXPECT_TRUE(Has("after"));
    }
}
} // namespace
} // namespace Nuvrel::AppEngine
