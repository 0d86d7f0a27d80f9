from math import karekok
print(karekok(16))
