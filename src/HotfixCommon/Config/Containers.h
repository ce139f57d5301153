// The three kinds of table. Each reads a whole table file, and is read-only once its links are resolved.
#pragma once

#include "HotfixCommon/Config/BeanBase.h"
#include "HotfixCommon/Config/ByteBuf.h"
#include "HotfixCommon/Config/RowPtr.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantor::cfg {

// What Tables needs of any table. It cannot be copied, because its index and other tables point at its rows.
class TableBase {
public:
    TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase() = default;

    virtual void Resolve(const TableMap& tables) = 0;
    virtual void TranslateText(const Translator& translator) = 0;
};

// Throws unless the table exists.
const TableBase& Built(const std::unique_ptr<TableBase>& table);
[[noreturn]] void ThrowMissingKey(const std::type_info& row, const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

inline std::string KeyText(int key)
{
    return std::to_string(key);
}

inline std::string KeyText(const std::string& key)
{
    return key;
}

// The tables of one load by their names, such as "Vantor.TbItem", in which rows look up their links.
class TableMap {
public:
    void Add(std::string name, const TableBase& table);

    template <class Table>
    const Table& Get(const std::string& name) const
    {
        return dynamic_cast<const Table&>(Find(name));
    }

private:
    const TableBase& Find(const std::string& name) const;

    std::unordered_map<std::string, const TableBase*> m_Tables;
};

// The rows of a table in file order.
template <class Row>
class RowList : public TableBase {
public:
    const std::vector<Row>& DataList() const { return m_DataList; }

    void Resolve(const TableMap& tables) final
    {
        for (Row& row : m_DataList) {
            row.Resolve(tables);
        }
    }

    void TranslateText(const Translator& translator) final
    {
        for (Row& row : m_DataList) {
            row.TranslateText(translator);
        }
    }

protected:
    explicit RowList(ByteBuf& buf)
    {
        // Nothing is reserved: the count has not been checked, and the reads fail where the file ends.
        for (int left = buf.ReadSize(); left > 0; --left) {
            m_DataList.emplace_back(buf);
        }
    }

private:
    std::vector<Row> m_DataList;
};

// A table whose rows are found by one field.
template <class Row, class Key, Key Row::* kKeyField>
class MapTable final : public RowList<Row> {
public:
    explicit MapTable(ByteBuf& buf) : RowList<Row>(buf)
    {
        for (const Row& row : this->DataList()) {
            if (!m_DataMap.emplace(row.*kKeyField, &row).second) {
                ThrowDuplicateKey(KeyText(row.*kKeyField));
            }
        }
    }

    const std::unordered_map<Key, RowPtr<Row>>& DataMap() const { return m_DataMap; }

    RowPtr<Row> GetOrDefault(const Key& key) const
    {
        const auto found = m_DataMap.find(key);
        return found == m_DataMap.end() ? nullptr : found->second;
    }

    // Throws MissingKeyError for a key without a row.
    const Row& Get(const Key& key) const
    {
        const RowPtr<Row> row = GetOrDefault(key);
        if (!row) {
            ThrowMissingKey(typeid(Row), KeyText(key));
        }
        return *row;
    }

    const Row& operator[](const Key& key) const { return Get(key); }

private:
    std::unordered_map<Key, RowPtr<Row>> m_DataMap;
};

// A table whose rows are found by a pair of fields.
template <class Row, int Row::* kFirstField, int Row::* kSecondField>
class UnionTable final : public RowList<Row> {
public:
    explicit UnionTable(ByteBuf& buf) : RowList<Row>(buf)
    {
        for (const Row& row : this->DataList()) {
            if (!m_DataMapUnion.emplace(Pair(row.*kFirstField, row.*kSecondField), &row).second) {
                ThrowDuplicateKey(KeyText(row.*kFirstField) + ", " + KeyText(row.*kSecondField));
            }
        }
    }

    RowPtr<Row> Get(int first, int second) const
    {
        const auto found = m_DataMapUnion.find(Pair(first, second));
        return found == m_DataMapUnion.end() ? nullptr : found->second;
    }

private:
    static uint64_t Pair(uint32_t first, uint32_t second) { return uint64_t{first} << 32 | second; }

    std::unordered_map<uint64_t, RowPtr<Row>> m_DataMapUnion;
};

// Reads a row count, and throws unless it is 1.
ByteBuf& ExpectOneRow(ByteBuf& buf);

// A table of exactly one row, whose fields it offers as its own.
template <class Row>
class OneRowTable final : public TableBase, public Row {
public:
    explicit OneRowTable(ByteBuf& buf) : Row(ExpectOneRow(buf)) {}

    void Resolve(const TableMap& tables) override { Row::Resolve(tables); }
    void TranslateText(const Translator& translator) override { Row::TranslateText(translator); }
};

} // namespace Vantor::cfg
