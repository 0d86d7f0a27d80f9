gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe"]
sicakliklar = [18, 21, 17, 24]
en_sicak = 0
for gun, derece in zip(gunler, sicakliklar)
    print(gun, derece, "derece")
    if derece > en_sicak:
        en_sicak = derece
print("En yüksek sıcaklık:", en_sicak)
