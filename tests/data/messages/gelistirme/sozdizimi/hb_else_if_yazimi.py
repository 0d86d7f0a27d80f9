sıcaklık = float(input("Bugün hava kaç derece? "))
if sıcaklık > 30:
    print("Çok sıcak, bol su için.")
else if sıcaklık > 15:
    print("Hava ılık ve güzel.")
else:
    print("Hava soğuk, mont giyin.")
