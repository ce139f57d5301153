#include "HotfixBusiness/Module/EquipInfoModule.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct Case {
    const char* what;
    double before;
    double after;
    bool isLoss;
    int64_t amount;
};

TEST(PowerChangeTest, TheCardShowsTheChangeOfTheWholePower)
{
    const std::vector<Case> cases = {
        {"a rise", 8331.4, 8412.9, false, 81},
        {"a fall", 8331.4, 8310.2, true, 21},
        {"a fall across a whole number", 8331.1, 8330.9, true, 1},
        {"no change", 8331.4, 8331.4, false, 0},
        {"a fall within the same whole number is no change", 8331.7, 8331.2, false, 0},
        {"a rise within it", 8331.2, 8331.7, false, 0},
        // 20 health for a point each of attack and defence: the sum's last bits differ, but the power is the same.
        {"equal worth, the last bits lower", 8331.0, 8331.0 - 1e-9, false, 0},
        {"equal worth, the last bits higher", 8331.0 - 1e-9, 8331.0, false, 0},
    };
    for (const Case& test : cases) {
        const PowerChange change = EquipInfoModule::ChangeOfPower(test.before, test.after);
        EXPECT_EQ(change.isLoss, test.isLoss) << test.what;
        EXPECT_EQ(change.amount, test.amount) << test.what;
    }
}

} // namespace
} // namespace Vantor
