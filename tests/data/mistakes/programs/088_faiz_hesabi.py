def bilesik_faiz(ana_para, oran, yil):
    for i in range(yil):
        ana_para = ana_para * (1 + oran)
    return ana_para


sonuc = bilesik_faiz(1000, 0.1, 3)
print("3 yıl sonra:", round(sonuc, 2))
print("Kazanç:", round(sonuc - 1000, 2))
