#pragma once

#include <set>

namespace tolvy {

/// Lets a late answer be dropped: a request takes an id, and its callback runs only while that id is live.
class AsyncCallbacks {
public:
    static AsyncCallbacks* getInstance();

    int next();
    /// The last id handed out.
    int getCounter() const { return counter_; }
    /// Uses the id up: asking again gives false.
    bool has(int id) { return live_.erase(id) > 0; }
    void cancel(int id) { live_.erase(id); }
    void add(int id) { live_.insert(id); }

    /// Called when a scene closes. Ids start from 1 again, in a new generation.
    void clear();
    /// Tells the scene that made a request from any later one, which may well have the same address and ids.
    unsigned getGeneration() const { return generation_; }

private:
    int counter_ = 0;
    unsigned generation_ = 0;
    std::set<int> live_;
};

} // namespace tolvy
