#include "server/Store/Store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/Store/PlayerJson.h"

namespace Vantor::Server {
namespace {

constexpr int64_t kUidsPerSecond = 1000;

// A commit is handed to the system and nothing waits for the disk, not even when the log is copied into the store: a
// server that is killed loses nothing, while a crash of the whole machine may lose or damage the latest commits.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = OFF;
    BEGIN EXCLUSIVE;
    CREATE TABLE IF NOT EXISTS server (id INTEGER PRIMARY KEY CHECK (id = 1), open_time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, state TEXT NOT NULL);
    COMMIT;
)";

void Check(sqlite3* database, int result)
{
    if (result == SQLITE_BUSY) {
        throw std::runtime_error("another server is using the data folder");
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(fmt::format("the players' store failed: {}", sqlite3_errmsg(database)));
    }
}

int Bind(sqlite3_stmt* statement, int index, int64_t value)
{
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text)
{
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs one statement and gives the first column of its first row, if it has one.
template <class... Values>
std::optional<std::string> Run(sqlite3* database, const char* sql, const Values&... values)
{
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    [[maybe_unused]] int index = 0;
    (Check(database, Bind(statement, ++index, values)), ...);

    const int result = sqlite3_step(statement);
    Check(database, result);
    const unsigned char* text = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    return text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt;
}

} // namespace

Store::Store(const std::filesystem::path& file) : m_Database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    m_Database.reset(database);
    Check(database, result);
    Check(database, sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr));
}

int64_t Store::OpenTime(int64_t now)
{
    Run(m_Database.get(), "INSERT OR IGNORE INTO server VALUES (1, ?)", now);
    return std::stoll(Run(m_Database.get(), "SELECT open_time FROM server").value());
}

int64_t Store::NextUid(int64_t now)
{
    const char* sql = "SELECT max(coalesce(max(uid), 0) + 1, ?) FROM players";
    return std::stoll(Run(m_Database.get(), sql, now * kUidsPerSecond).value());
}

std::optional<Player> Store::Load(const std::string& account)
{
    const auto state = Run(m_Database.get(), "SELECT state FROM players WHERE account = ?", account);
    return state ? std::optional(PlayerFromJson(*state)) : std::nullopt;
}

void Store::Save(const Player& player)
{
    Run(m_Database.get(), "INSERT INTO players VALUES (?, ?, ?) ON CONFLICT (uid) DO UPDATE SET state = excluded.state",
        player.uid, player.account, ToJson(player));
}

} // namespace Vantor::Server
