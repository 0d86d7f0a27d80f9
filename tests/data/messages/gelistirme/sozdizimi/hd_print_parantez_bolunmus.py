kg = float(input("Kilo: "))
boy = float(input("Boy (m): "))
endeks = kg / (boy * boy)
print("Vücut kitle endeksi:"
endeks)
print("Sağlıklı günler")
