kitaplar = []
for i in range(3):
    kitaplar.append(input("Kitap adı: "))
print("Listenin uzunluğu:", len(kitaplar))
print("Son eklenen:", kitaplar[-1])
