def kart_yaz(ad, şehir, yaş):
    metin = "Ad: {0}, Şehir: {1}, Yaş: {2}".format(ad, şehir, yaş)
    return metin

kişiler = [["Melis", "İzmir", 21], ["Okan", "Trabzon", 19]]
for kişi in kişiler:
    kart = kart_yaz(kişi[0], kişi[1], kişi[2])
    print(kart)
print("Toplam", len(kişiler), "kart yazıldı.")
