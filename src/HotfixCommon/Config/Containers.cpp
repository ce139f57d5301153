/*
 * Holds the parts of the tables that do not depend on the row type: the errors that the templates
 * throw and the look-up of tables by name. A load first adds its tables to a TableMap; rows then
 * find their links through Get, which ends in Find.
 */
#include "HotfixCommon/Config/Containers.h"

#include "Engine/Core/Error.h"

#include <fmt/format.h>

namespace Vantor::cfg {

void ThrowMissingRow(const std::type_info& row)
{
    throw MissingKeyError(fmt::format("A missing {} row was used", TypeName(row)));
}

void ThrowMissingKey(const std::type_info& row, const std::string& key)
{
    throw MissingKeyError(fmt::format("There is no {} row {}", TypeName(row), key));
}

void ThrowDuplicateKey(const std::string& key)
{
    throw DuplicateKeyError(fmt::format("two rows have the key {}", key));
}

const TableBase& Built(const std::unique_ptr<TableBase>& table)
{
    if (!table) {
        throw Error("The table has not been loaded");
    }
    return *table;
}

ByteBuf& ExpectOneRow(ByteBuf& buf)
{
    if (buf.ReadSize() != 1) {
        throw SerializationError("table mode=one, but size != 1");
    }
    return buf;
}

void TableMap::Add(std::string name, const TableBase& table)
{
    // Only the address is kept, so the table must outlive the map. For a name that is already
    // present, emplace keeps the first entry.
    m_Tables.emplace(std::move(name), &table);
}

const TableBase& TableMap::Find(const std::string& name) const
{
    const auto found = m_Tables.find(name);
    if (found == m_Tables.end()) {
        throw MissingKeyError(fmt::format("There is no table {}", name));
    }
    return *found->second;
}

} // namespace Vantor::cfg
