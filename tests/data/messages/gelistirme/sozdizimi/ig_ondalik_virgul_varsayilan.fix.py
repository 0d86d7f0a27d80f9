def faiz_hesapla(ana_para, yil=1, oran=2.5):
    # oran yüzde olarak
    return ana_para * oran / 100 * yil

while True:
    try:
        para = int(input("Yatırılan para (TL): "))
        yil = int(input("Kaç yıl: "))
        break
    except ValueError:
        print("Lütfen tam sayı girin.")
print(f"Kazanılan faiz: {faiz_hesapla(para, yil):.2f} TL")
