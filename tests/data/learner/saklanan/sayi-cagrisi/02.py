yarıçaplar = [1, 2.5, 4, 10]

print("Dairelerin alanları:")
for r in yarıçaplar:
    çevre = 2 * 3.14 * r
    alan = 3.14(r * r)
    print("Yarıçap", r, "-> alan:", round(alan, 2), "çevre:", round(çevre, 2))

print("Toplam", len(yarıçaplar), "daire hesaplandı.")
