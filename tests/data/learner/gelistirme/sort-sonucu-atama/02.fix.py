isimler = []
for i in range(3):
    isim = input("Bir isim girin: ")
    isimler.append(isim)

isimler.sort()
print("Alfabetik sırayla:")
for isim in isimler:
    print("-", isim)
