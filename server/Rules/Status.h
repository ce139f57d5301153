#pragma once

#include <map>

namespace Vantor::Server {

// The status word of a server packet. The client shows each failure as the text "ServerError_<number>".
enum class Status {
    Ok = 1,
    BadRequest = 2,
    NotEnoughItems = 3,
    NotOwned = 4,
    Locked = 5,
    NoneLeftToday = 6,
    AtMaximum = 7,
    NotReady = 8,
    AlreadyDone = 9,
    SlotTaken = 10,
    NoFreePeasant = 11,
    BadName = 12,
    Forbidden = 13,
    InternalError = 14,
};

// Thrown by a rule that turns a request down. Whatever the request has changed so far is discarded.
struct Refusal {
    Status status;
};

inline void Require(bool condition, Status otherwise = Status::BadRequest)
{
    if (!condition) {
        throw Refusal{otherwise};
    }
}

// The table row that a request needs.
template <class RowPointer>
const auto& Existing(RowPointer row, Status otherwise = Status::BadRequest)
{
    Require(static_cast<bool>(row), otherwise);
    return *row;
}

// The player's record that a request names.
template <class Record>
Record& Owned(std::map<int, Record>& records, int id)
{
    Require(records.contains(id), Status::NotOwned);
    return records.at(id);
}

} // namespace Vantor::Server
