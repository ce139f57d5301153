#pragma once

#include <gmock/gmock.h>

#include "Server/LocalGame.h"

namespace Vantor::Server {

// A logged-in newcomer in the world of tables/world.rows. What the server sends is read as a transcript, in which
//   "-10002x5" is a cost, "+10002x5 @301" a grant with its reason, "[40001x1]" its drawn list if that differs,
//   "30=1 31=0" a user-info push, "sources 2 4" an attribute push, "refused 3" a refusal and "reply{...}" the reply.
class RulesTest : public testing::Test, public LocalGame {
protected:
    RulesTest();

    // The request's fields are given in protobuf's text format.
    std::string Ask(int id, const std::string& fields = "");
    // Expects a refusal with that status, nothing else, and no change of the saved player.
    void ExpectRefusal(int id, const std::string& fields, Status status);
    // Runs control commands that change the player, separated by ";".
    std::string Arrange(const std::string& commands);
    std::string Wait(int64_t seconds);
    std::string Transcript(const std::vector<Packet>& packets);

    std::vector<Packet> LogIn() { return Send(LoginFrame("ann")); }
    // The fields of one push of a new login.
    std::string AtLogin(int id);
    std::string Saved(const std::string& pointer);

    static std::string Frame(int id, const std::string& fields, uint32_t requestId);
};

} // namespace Vantor::Server
