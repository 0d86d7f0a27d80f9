net = float(input("KDV hariç tutar: "))
kdv_orani = 20
kdv = net * kdv_orani / 100
print("KDV (%" + str(kdv_orani) + "):", kdv, "TL")
print("KDV dahil:", net + kdv, "TL")
