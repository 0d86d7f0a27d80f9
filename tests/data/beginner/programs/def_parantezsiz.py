def selamla:
    print("merhaba")
