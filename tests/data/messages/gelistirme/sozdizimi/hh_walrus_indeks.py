kareler = [0, 0, 0, 0, 0]
for i in range(5):
    kareler[i] := i * i
print("Kareler:", kareler)
print("Toplamları:", sum(kareler))
