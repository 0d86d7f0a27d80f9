import math

sayi = "16"
print(math.sqrt(sayi))
