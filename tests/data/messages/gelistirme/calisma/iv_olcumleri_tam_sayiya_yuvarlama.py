olcumler = input("Ölçümleri boşlukla ayırarak girin: ").split()
yuvarlak = []
for olcum in olcumler:
    yuvarlak.append(round(olcum))
print("Yuvarlanmış ölçümler:", yuvarlak)
