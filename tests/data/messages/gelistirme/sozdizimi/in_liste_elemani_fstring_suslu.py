renkler = ["kırmızı", "mavi", "yeşil"]
yeni = input("Bir renk daha ekle: ")
renkler.append(yeni)
for i in range(len(renkler)):
    print(f"{i + 1}. renk: {renkler[i]")
