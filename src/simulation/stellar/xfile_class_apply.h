#pragma once
// Giving a mesh object the presentation of its mesh definition.

class TXFile_Object;
class TClass_XFile;

// Copies the definition's radius, starting rotation, scale and offset, continual rotation,
// colours and explosion settings into Obj and appends its firing, engine and light points (in
// file order) to those Obj already has. Name, mesh file and textures are the caller's.
void Apply_XFile_Class(TXFile_Object& obj, const TClass_XFile& definition);
