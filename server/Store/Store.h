#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "server/Rules/Player.h"

struct sqlite3;

namespace Vantor::Server {

// The players, in an SQLite file that only one server may have open. Every failure throws.
class Store {
public:
    // The file is created when it is missing; ":memory:" names none.
    explicit Store(const std::filesystem::path& file);

    // The time that the first call on this file gave.
    int64_t OpenTime(int64_t now);

    // An id that no player has had. It grows with the clock, so that the devices' settings under the ids of a deleted
    // store are not inherited.
    int64_t NextUid(int64_t now);

    std::optional<Player> Load(const std::string& account);

    // One transaction. When it returns, the player survives the death of this process.
    void Save(const Player& player);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

} // namespace Vantor::Server
