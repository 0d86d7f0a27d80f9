print(bytes([300]))
