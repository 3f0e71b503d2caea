/*
 * Credits collectors when things they count leave, and remembers per source what each one took.
 * Collectors register first; CreateProgress then raises their claimed amounts at once and queues
 * the shares, which TryGetCollectProgressModel hands over later. A queue is identified by asset
 * key and source together.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/CollectAssetProgress.h"

namespace Game::CoreKernel::TintroveCore {

void CollectAssetProgress::RegisterProgressConsumer(std::shared_ptr<IAssetCollector> collector) {
    _collectors.push_back(std::move(collector));
}

void CollectAssetProgress::CreateProgress(std::string_view assetKey, const IGraphModel& source, int count) {
    for (const auto& collector : _collectors) {
        // Skipping finished collectors keeps empty shares out of the queue.
        if (collector->AssetKey() != assetKey || collector->RemainingAmount() <= 0) {
            continue;
        }
        // Never more than the collector still needs: 5 offered to one with 3 remaining takes 3 and
        // brings it to 0.
        const int taken = std::min(count, collector->RemainingAmount());
        collector->SetClaimedAmount(collector->ClaimedAmount() + taken);

        Queue* queue = FindQueue(assetKey, source);
        if (!queue) {
            queue = &_queues.emplace_back(std::string(assetKey), AsObject(&source));
        }
        queue->Shares.push_back({collector, std::string(assetKey), taken});
        if (taken < count) {
            CreateProgress(assetKey, source, count - taken);
        }
    }
}

bool CollectAssetProgress::TryGetCollectProgressModel(std::string_view assetKey, const IGraphModel& source,
                                                      std::vector<AssetProgressModel>& shares) {
    Queue* queue = FindQueue(assetKey, source);
    if (!queue) {
        return false;
    }
    // Appends to what the caller already has in the vector, so pass an empty one if the result is
    // to speak of this source alone.
    std::ranges::move(queue->Shares, std::back_inserter(shares));
    // Each share is handed over once. The emptied queue stays and is used again if the same source
    // makes more progress.
    queue->Shares.clear();
    return !shares.empty();
}

CollectAssetProgress::Queue* CollectAssetProgress::FindQueue(std::string_view assetKey, const IGraphModel& source) {
    // Sources are compared by identity, and both the stored and the sought pointer go through
    // AsObject so that they can match.
    const Object* object = AsObject(&source);
    const auto found = std::ranges::find_if(
        _queues, [&](const Queue& queue) { return queue.Source == object && queue.AssetKey == assetKey; });
    return found == _queues.end() ? nullptr : &*found;
}

} // namespace Game::CoreKernel::TintroveCore
