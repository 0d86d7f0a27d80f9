renkler = ["kırmızı", "mavi", "yeşil"]

print("Başlangıçtaki renkler:")
for renk in renkler:
    print("-", renk)

renkler.append("sarı")
print("Yeni renk eklendi. Renk sayısı:", len(renkler))
print("Son eklenen:", renkler[-1])
