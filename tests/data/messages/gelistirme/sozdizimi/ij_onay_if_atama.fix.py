def onay_al(soru):
    cevap = input(soru)
    if cevap == "evet":
        return True
    return False

def siparis_ver(urun, adet=1):
    print(adet, "adet", urun, "sipariş edildi.")

if onay_al("Çay ister misiniz? "):
    siparis_ver("çay", adet=2)
else:
    print("Sipariş iptal.")
