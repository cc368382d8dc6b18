/*
 * Checks which addresses may be opened outside the game, and that Services applies the rule before
 * its opener is called. A table feeds the rule directly, and the last test goes through Services
 * with an opener that only records.
 */
#include "platform/services/address_opener.h"

#include <gtest/gtest.h>

#include "platform/io/log.h"
#include "platform/services/recording_address_opener.h"
#include "platform/services/services.h"

namespace meadow {
namespace {

struct AddressCase {
    std::string address;
    bool openable;
    // GoogleTest finds this by argument-dependent lookup and prints the address, escaped, instead
    // of the struct's raw bytes.
    friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.address); }
};

class OpenableAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenableAddressTest, AllowsOnlyWebPagesAndStorePages) {
    EXPECT_EQ(IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

// The scheme may be in capitals, but something must follow it. Spaces, line breaks and bytes
// outside ASCII are refused anywhere, and the last address, 18 + 2100 = 2118 characters, is
// refused for its length.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenableAddressTest,
    ::testing::Values(AddressCase{"https://crayon-meadow.example/apps", true},
                      AddressCase{"http://crayon-meadow.example/?a=1&b=$(x)", true},
                      AddressCase{"HTTPS://crayon-meadow.example/", true},
                      AddressCase{"market://details?id=org.crayonmeadow.letters", true},
                      AddressCase{"itms-apps://apps.example/id123", true}, AddressCase{"https://", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"--help", false}, AddressCase{"/usr/bin/xterm", false},
                      AddressCase{"https://a.example/ b", false}, AddressCase{"https://a.example/\nb", false},
                      AddressCase{"https://a.example/\xc3\xa9", false}, AddressCase{"", false},
                      AddressCase{"https://a.example/" + std::string(2100, 'x'), false}));

TEST(ServicesOpenAddressTest, PassesAllowedAddressesToTheOpenerAndRefusesTheRest) {
    Services services;
    auto opener = std::make_unique<RecordingAddressOpener>();
    // Taken before the move: ownership passes to services, but the opener stays at the same
    // address.
    const RecordingAddressOpener& recorded = *opener;
    services.SetAddressOpener(std::move(opener));

    log::Capture capture;
    EXPECT_TRUE(services.OpenAddress("market://details?id=org.crayonmeadow.letters"));
    EXPECT_FALSE(services.OpenAddress("file:///etc/passwd"));
    // The refused address never reached the opener.
    EXPECT_EQ(recorded.Opened(), std::vector<std::string>{"market://details?id=org.crayonmeadow.letters"});
    EXPECT_TRUE(capture.Contains("refused to open address 'file:///etc/passwd'"));
}

}  // namespace
}  // namespace meadow
