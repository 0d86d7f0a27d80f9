yas = int(input("Yaşınız: "))
gun = yas * 365
saat = gun * 24
print("Yaklaşık", gun, "gün yaşadınız.")
print("Bu da yaklaşık " + str(saat) + " saat eder.")
