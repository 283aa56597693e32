#pragma once

namespace vexa {

/// The base of objects that hand back what they hold on an explicit call, and only once. Destruction alone does not
/// dispose: a class that wants it to calls Dispose in its own destructor.
class Disposable {
public:
    virtual ~Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        if (mDisposed)
            return;
        // Marked first, as the clean-up may lead back here.
        mDisposed = true;
        DisposeManagedObjects();
        DisposeUnmanagedObjects();
    }
    bool IsDisposed() const { return mDisposed; }

protected:
    Disposable() = default;

    /// Releases the game's objects that this one holds.
    virtual void DisposeManagedObjects() = 0;
    /// Releases what it holds outside the game.
    virtual void DisposeUnmanagedObjects() {}

private:
    bool mDisposed = false;
};

} // namespace vexa
