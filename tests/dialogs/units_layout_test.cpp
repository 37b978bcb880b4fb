// The units words' layout (core/unitswords.h) and the dialogs that own its
// groups: each dialog's groups are all its owner's groups, where the layout
// puts them, with an option per bit, the dialog is bound to that owner, and
// the word's resolver finds every option where the dialog puts it.
#include "dialogs/calcspecs.h"
#include "engineering/optiondialog.h"
#include "engineering/optiondialogs.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace vel::test {
namespace {

// The layout's group of this word that starts at this bit.
std::optional<UnitsGroup> groupAt(UnitsWordId word, int first)
{
    for (int g = 0; g < int(UnitsGroup::Count); ++g)
        if (const UnitsGroupBits b = bitsOf(UnitsGroup(g)); wordOf(b.owner) == word && b.first == first)
            return UnitsGroup(g);
    return std::nullopt;
}

// A dialog's group as the layout must hold it.
struct Bound {
    UnitsGroup group;
    int options;
};

// Each option alone in the word is found by the resolver and lands in the
// dialog's part on its own bit.
void resolvesEachOption(const std::vector<Bound> &groups)
{
    for (const Bound &g : groups) {
        const UnitsWordId word = wordOf(g.group);
        const UnitsGroupBits b = bitsOf(g.group);
        for (int k = 0; k < b.count; ++k) {
            FakeHost h;
            h.runResolvers = true;
            const int32_t bit = int32_t(1u << (b.first + k));
            h.state.settings.*unitsWordField(word) = bit;
            h.ResolveUnitsWord(word);
            EXPECT_EQ(h.state.units.*unitsPartOf(b.owner).part & unitsGroupMask(g.group), bit)
                << "group " << int(g.group) << " option " << k;
        }
    }
}

// The groups of one dialog: all of one owner, every group of that owner,
// each with an option per bit (a group of one bit: set and clear).
void ownsItsGroups(const std::vector<Bound> &groups)
{
    ASSERT_FALSE(groups.empty());
    const UnitsOwner owner = bitsOf(groups.front().group).owner;
    int32_t bits = 0;
    for (const Bound &g : groups) {
        const UnitsGroupBits b = bitsOf(g.group);
        EXPECT_EQ(b.owner, owner) << "group " << int(g.group);
        EXPECT_EQ(g.options, b.count == 1 ? 2 : b.count) << "group " << int(g.group);
        bits |= unitsGroupMask(g.group);
    }
    EXPECT_EQ(bits, unitsOwnerBits(owner));
}

TEST(UnitsLayout, EachCalculatorDialogsGroupsAreItsOwnersInTheLayout)
{
    const CalcDialogSpec *specs[] = {&ohmsLawSpec(), &resFreqSpec(),   &geoMeanSpec(),   &lvsMuSpec(),
                                     &hdcSpec(),     &bmSpec(),        &lvsLoSpec(),     &ccoreSpec(),
                                     &seriesResSpec(), &paraResSpec(), &ladderSpec()};
    for (const CalcDialogSpec *spec : specs) {
        SCOPED_TRACE(spec->objectName);
        const UnitsBinding &u = spec->units;
        std::vector<Bound> groups;
        for (const GroupSpec &g : spec->groups) {
            const std::optional<UnitsGroup> group = groupAt(u.family, g.firstBit);
            ASSERT_TRUE(group) << g.frameCaption << " at bit " << g.firstBit;
            groups.push_back({*group, int(g.options.size())});
        }
        ownsItsGroups(groups);
        // Bound to the owner of its groups.
        EXPECT_EQ(u.part, unitsPartOf(bitsOf(groups.front().group).owner).part);
        resolvesEachOption(groups);
    }
}

TEST(UnitsLayout, EachOptionDialogsGroupsAreItsOwnersInTheLayout)
{
    void (*const dialogs[])(DialogHost &) = {show::frmTempRise,    show::frmMTL, show::frmQ,
                                             show::frmResistivity, show::frmLs,  show::frmPwrSupCap};
    for (auto open : dialogs) {
        FakeHost h;
        const OptionDialogSpec *spec = nullptr;
        h.testPlatform().ui_.onModal = [&](QDialog *d) {
            spec = &static_cast<OptionDialog *>(d)->spec();
            return 0;
        };
        open(h);
        ASSERT_NE(spec, nullptr);
        SCOPED_TRACE(spec->name);
        std::vector<Bound> groups;
        for (const OptionGroupSpec &g : spec->groups)
            if (g.units)
                groups.push_back({*g.units, int(g.options.size())});
        ownsItsGroups(groups);
        resolvesEachOption(groups);
    }
}

} // namespace
} // namespace vel::test
