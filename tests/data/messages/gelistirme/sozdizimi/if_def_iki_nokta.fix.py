def ekle(rehber, ad, tel):
    rehber[ad] = tel
    return len(rehber)

rehberim = {"Ali": "111"}
ad = input("Ad: ")
tel = input("Tel: ")
print("Kayıt sayısı:", ekle(rehberim, ad, tel))
