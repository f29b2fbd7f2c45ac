#pragma unlit blend=alpha cull=front ztest=always zwrite=off fog=off queue=4000

void surface(inout Surface s) { s.color = s.tint; }
