#pragma once

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Node.h"

// The steps from which the table's animations, and those of the dialogs, are put together. A step runs once and then
// calls back; a cancelled step never does. A running step needs no holder. A null step counts as one that is done.

namespace tolvy {

/// As it stands, a step that is done at once.
class ScriptAction : public Ref {
public:
    using Done = std::function<void()>;

    static ScriptAction* create(const std::string& name = {}) { return make<ScriptAction>(name); }
    explicit ScriptAction(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    bool isRunning() const { return running_; }
    bool isCancelled() const { return cancelled_; }

    void run(Done done = {});
    virtual void cancel();

protected:
    /// Does the work, and sees to it that `complete` is called.
    virtual void start() { complete(); }
    void complete();
    /// For a step that this one waits for: calls `next` unless this one has been cancelled, cleared or run anew since.
    Done continuation(Done next);
    /// Ends the run without calling back.
    void abandon();
    /// For a step that can never end. Neither can those that wait for it, which would hold each other for good.
    void strand();
    void own(ScriptAction* part) { part->owner_ = this; }

private:
    std::string name_;
    Weak<ScriptAction> owner_;
    Done done_;
    int generation_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
};

/// A step that calls a function, and is then done.
class FuncAction : public ScriptAction {
public:
    static FuncAction* create(Done function, const std::string& name = {})
    {
        return make<FuncAction>(std::move(function), name);
    }
    FuncAction(Done function, const std::string& name) : ScriptAction(name), function_(std::move(function)) {}

protected:
    void start() override;

private:
    Done function_;
};

/// Makes its real step when its turn comes, from how things stand then.
class FutureAction : public ScriptAction {
public:
    using Factory = std::function<ScriptAction*()>;

    static FutureAction* create(Factory factory, const std::string& name = {})
    {
        return make<FutureAction>(std::move(factory), name);
    }
    FutureAction(Factory factory, const std::string& name) : ScriptAction(name), factory_(std::move(factory)) {}

    void cancel() override;

protected:
    void start() override;

private:
    Factory factory_;
    Retained<ScriptAction> produced_;
};

/// Is done when its body says so.
class ManualAction : public ScriptAction {
public:
    using Body = std::function<void(ManualAction*)>;

    static ManualAction* create(Body body) { return make<ManualAction>(std::move(body)); }
    explicit ManualAction(Body body) : ScriptAction({}), body_(std::move(body)) {}

    void complete();
    void cancel() override;

protected:
    void start() override;

private:
    Body body_;
    Retained<ManualAction> self_;
};

/// Runs an engine action on a node, faster while the client catches up. An exclusive step first stops whatever runs
/// on the node, and the steps that it cuts short count as done.
class NodeAction : public ScriptAction {
public:
    static NodeAction* create(Node* node, Action* action, const std::string& name = {}, bool exclusive = true)
    {
        return make<NodeAction>(node, action, name, exclusive);
    }
    NodeAction(Node* node, Action* action, const std::string& name, bool exclusive)
        : ScriptAction(name), node_(node), action_(action), exclusive_(exclusive)
    {}

    /// Stops every action of the node.
    void cancel() override;

protected:
    void start() override;

private:
    friend class NodeActionManager;

    Weak<Node> node_;
    Retained<Action> action_;
    bool exclusive_;
};

/// A pause of some seconds, which runs on a node like any other of its actions.
class DelayAction : public NodeAction {
public:
    static DelayAction* create(Node* node, float seconds);
    using NodeAction::NodeAction;
};

/// The node steps that are under way.
class NodeActionManager {
public:
    static NodeActionManager* getInstance();

    void add(NodeAction* step, bool exclusive);
    void remove(NodeAction* step);
    /// Completes the node's steps, the newest first, and returns them.
    std::vector<Retained<NodeAction>> removeForNode(Node* node);
    /// Drops the steps whose node is gone.
    void prune();

private:
    template <class Predicate>
    std::vector<Retained<NodeAction>> takeOut(Predicate matches);

    std::vector<Retained<NodeAction>> steps_;
};

/// A step made of others.
class GroupAction : public ScriptAction {
public:
    GroupAction(const std::vector<ScriptAction*>& steps, const std::string& name);

    void add(ScriptAction* step);
    /// Drops the steps; one that is under way runs out, but leads to nothing.
    void clear();

protected:
    const std::vector<Retained<ScriptAction>>& steps() const { return steps_; }
    void finish();

private:
    std::vector<Retained<ScriptAction>> steps_;
};

/// One step after another. A step that is added meanwhile gets its turn too.
class SequenceAction : public GroupAction {
public:
    static SequenceAction* create(const std::vector<ScriptAction*>& steps = {}, const std::string& name = {})
    {
        return make<SequenceAction>(steps, name);
    }
    using GroupAction::GroupAction;

    void cancel() override;

protected:
    void start() override { runFrom(0); }

private:
    void runFrom(size_t index);

    size_t index_ = 0;
};

/// All steps at once; done with the last.
class SpawnAction : public GroupAction {
public:
    static SpawnAction* create(const std::vector<ScriptAction*>& steps = {}, const std::string& name = {})
    {
        return make<SpawnAction>(steps, name);
    }
    using GroupAction::GroupAction;

    void cancel() override;

protected:
    void start() override;

private:
    size_t unfinished_ = 0;
};

/// A queue that runs its steps strictly in the order in which they arrive.
class ScriptDirector : public SequenceAction {
public:
    static ScriptDirector* create() { return make<ScriptDirector>(); }
    ScriptDirector() : SequenceAction({}, {}) {}

    /// An idle queue starts at once.
    void enqueue(ScriptAction* step);
    /// Stops the current step and drops the rest.
    void cancel() override;
    void onCompleted(Done completed) { completed_ = std::move(completed); }
    void raiseCompleted();

private:
    Done completed_;
};

} // namespace tolvy
