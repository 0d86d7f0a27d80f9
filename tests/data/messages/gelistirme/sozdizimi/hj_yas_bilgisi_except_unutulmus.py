# Yaşa göre bilgi veren program (hatalı girişe dayanıklı)
def yas_al():
    while True:
        giris = input("Yaşınızı girin: ")
        try:
            yas = int(giris)
            if yas < 0 or yas > 130:
                print("Gerçekçi bir yaş girin.")
                continue
            return yas
            print("Lütfen sadece rakam kullanın.")

yas = yas_al()
dogum_yili = 2024 - yas
print("Tahmini doğum yılınız:", dogum_yili)

if yas < 18:
    print("Reşit değilsiniz.", 18 - yas, "yıl sonra reşit olacaksınız.")
elif yas < 65:
    print("Çalışma çağındasınız.")
else:
    print("Emeklilik yaşındasınız.")

onluk = yas // 10 * 10
print(f"Yaş grubu: {onluk}-{onluk + 9}")
