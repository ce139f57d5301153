#pragma once

#include "Engine/Physics/Volume.h"

#include <unordered_map>
#include <vector>

namespace Vantor {

class Collider;

// Finds the colliders that touch a volume without looking at the distant ones. Each is filed under the cell of the
// X-Z plane that holds its centre, and filed anew only after it has moved.
class ColliderGrid {
public:
    ColliderGrid();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    // Harmless for a collider that is not in the grid.
    void MarkMoved(const Collider& collider);

    // Replaces what `found` holds. The nearest centre comes first.
    void FindTouching(const Volume& volume, uint32_t layerMask, std::vector<Collider*>& found);

private:
    struct Entry {
        Collider* collider;
        uint64_t serial; // orders colliders at equal distances the same way in every run
        Volume volume;
        Bounds bounds;
        std::vector<Entry*>* cell = nullptr;
        bool hasMoved = false;
    };

    void FileMoved();
    void Unfile(Entry& entry);
    template <typename Visit>
    void ForEachNear(const Bounds& bounds, Visit visit) const;

    std::unordered_map<const Collider*, Entry> m_Entries;
    std::vector<std::vector<Entry*>> m_Cells;
    std::vector<const Collider*> m_Moved;
    std::vector<const Entry*> m_Hits; // kept for its memory
    uint64_t m_LastSerial = 0;
    float m_LongestReach = 0; // how far a collider may stick out of its cell
};

} // namespace Vantor
