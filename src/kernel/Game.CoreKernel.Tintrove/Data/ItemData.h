#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

/// Base of the records of a level file. A model shares its record, and the editor changes it in place.
class ObjectData : public Object {
    ENGINE_TYPE(ObjectData, Object)

    void Describe(Fields& field) override { field("ID", _id).Order(-3); }

    int ID() const { return _id; }
    void SetId(int id) { _id = id; }

protected:
    explicit ObjectData(int id) : _id(id) {}

private:
    int _id;
};

/// The record of something that has a place.
class ItemData : public ObjectData {
    ENGINE_TYPE(ItemData, ObjectData)

    void Describe(Fields& field) override {
        field("Position", _position).Order(-2);
        Super::Describe(field);
    }

    Tile Position() const { return _position; }
    void ChangePosition(Tile position) { _position = position; }

protected:
    ItemData(int id, Tile position) : ObjectData(id), _position(position) {}

private:
    Tile _position;
};

} // namespace Game::CoreKernel::TintroveCore
