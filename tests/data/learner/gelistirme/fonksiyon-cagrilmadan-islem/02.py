def haftalık_adım():
    adımlar = [5400, 7200, 3100, 8800, 6600, 9100, 4300]
    return sum(adımlar)

hedef = 50000
kalan = hedef - haftalık_adım
if kalan > 0:
    print("Hedefe ulaşmak için", kalan, "adım daha atmalısın.")
else:
    print("Tebrikler, haftalık hedefini geçtin!")
