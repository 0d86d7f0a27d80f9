ad = input("Adınız: ")
print("""
*************************
     HOŞ GELDİNİZ
*************************
""")
print("Sayın " + ad + ", sisteme giriş yaptınız.")
print("Adınızın uzunluğu: " + str(len(ad)))
