sicaklik = int(input("Hava kaç derece? "))
if sicaklik > 30:
    print("Hava çok sıcak")
print("Bol su için")
elif sicaklik > 15:
    print("Hava ılık")
else:
    print("Hava soğuk, mont giyin")
