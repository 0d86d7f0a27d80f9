veriler = ["Ayşe;3,45", "Murat;2,80", "Selin;3,92"]
en_iyi_ad = ""
en_iyi_ort = 0
for satır in veriler:
    parçalar = satır.split(";")
    ad = parçalar[0]
    ortalama = float(parçalar[1])
    print(ad, "not ortalaması:", ortalama)
    if ortalama > en_iyi_ort:
        en_iyi_ort = ortalama
        en_iyi_ad = ad
print("En yüksek ortalama:", en_iyi_ad, en_iyi_ort)
