def ilk_kalan(notlar):
    bulunan = None
    for ad in notlar:
        if notlar[ad] < 50:
            bulunan = ad
            break
    return bulunan


sinif_a = {"Aslı": 72, "Berk": 45, "Ceyda": 30}
sinif_b = {"Derya": 88, "Ersin": 91}
print("A sınıfında ilk kalan:", ilk_kalan(sinif_a))
print("B sınıfında ilk kalan:", ilk_kalan(sinif_b))
