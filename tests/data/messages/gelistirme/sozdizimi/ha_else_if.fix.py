sicaklik = float(input("Bugün hava kaç derece? "))
if sicaklik > 30:
    print("Çok sıcak, bol su için!")
elif sicaklik > 15:
    print("Hava ılık, güzel bir gün.")
else:
    print("Hava soğuk, mont giyin.")
