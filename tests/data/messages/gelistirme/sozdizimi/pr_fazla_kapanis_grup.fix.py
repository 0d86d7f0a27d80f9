a = 4
b = 6
ort = (a + b) / 2
print(ort)
