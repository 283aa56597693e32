#pragma once

#include <memory>
#include <vector>

namespace vexa {

/// A list that may be changed, or freed, while it is being walked: the walk goes on over the items it began with.
/// The items are copied only when that really happens, so a walk itself allocates nothing.
template <class T>
class SnapshotList {
public:
    template <class Visit>
    void ForEach(Visit&& visit) const {
        if (const std::shared_ptr<const std::vector<T>> snapshot = mItems)
            for (const T& item : *snapshot)
                visit(item);
    }

    std::vector<T>& Edit() {
        if (!mItems)
            mItems = std::make_shared<std::vector<T>>();
        else if (mItems.use_count() > 1)
            mItems = std::make_shared<std::vector<T>>(*mItems);
        return *mItems;
    }

private:
    std::shared_ptr<std::vector<T>> mItems;
};

} // namespace vexa
