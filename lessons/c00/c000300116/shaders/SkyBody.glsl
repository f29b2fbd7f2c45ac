#pragma unlit blend=alpha fog=off

// The sun or the moon, far beyond the river's mist: its picture as it is, faded by its colour's alpha.
void surface(inout Surface s) {}
