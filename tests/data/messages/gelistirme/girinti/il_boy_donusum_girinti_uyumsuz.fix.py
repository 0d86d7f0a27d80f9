boy_cm = float(input("Boyunuz (cm): "))
if boy_cm > 0:
    boy_m = boy_cm / 100
    boy_inc = boy_cm / 2.54
    print("Metre:", boy_m)
    print("İnç:", round(boy_inc, 1))
else:
    print("Geçersiz boy")
