isik_hizi = 300000000
dalga_boylari = [400e-9, 550e-9, 700e-9]
renkler = ["mor", "yeşil", "kırmızı"]
for i in range(3):
    lambda = dalga_boylari[i]
    frekans = isik_hizi / lambda
    print(renkler[i], "ışığın frekansı:", frekans, "Hz")
print("Işık hızı:", isik_hizi, "m/s")
