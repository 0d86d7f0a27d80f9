renkler = ("kırmızı", "yeşil", "mavi", "mor")

print("Eski renkler:")
for renk in renkler:
    print("-", renk)

renkler[1] = "sarı"

print("Yeni renkler:")
for renk in renkler:
    print("-", renk)
print("Toplam renk:", len(renkler))
