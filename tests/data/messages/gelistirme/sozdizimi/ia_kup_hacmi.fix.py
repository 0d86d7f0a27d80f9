kenar = int(input("Küpün bir kenarı (cm): "))
hacim = kenar ** 3
yuzey = 6 * kenar ** 2
print("Küpün hacmi: " + str(hacim) + " cm3")
print("Yüzey alanı: " + str(yuzey) + " cm2")
