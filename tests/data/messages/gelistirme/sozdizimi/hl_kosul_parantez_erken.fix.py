yas = int(input("Yaş: "))
gelir = int(input("Aylık gelir: "))
borc = int(input("Borç: "))
if (yas >= 18
    and gelir > 5000
    and borc == 0):
    print("Kredi onaylandı")
else:
    print("Kredi reddedildi")
